// Validates every model under content/models (or the .glb files named) with the Khronos glTF validator, and fails on
// any error or warning. Run `scripts/setup --assets` first, then `node tools/assets/check_models.js`.
"use strict";

const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

function models(folder) {
  return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
    const where = path.join(folder, entry.name);
    if (entry.isDirectory()) return models(where);
    return entry.name.endsWith(".glb") ? [where] : [];
  }).sort();
}

async function check(file) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {maxIssues: 100});
  const faults = report.issues.messages.filter((message) => message.severity <= 1);  // 0 errors, 1 warnings
  for (const fault of faults) {
    console.log(`${file}: ${fault.severity ? "warning" : "error"} ${fault.code} at ${fault.pointer}: ${fault.message}`);
  }
  return faults.length === 0;
}

(async () => {
  const files = process.argv.length > 2 ? process.argv.slice(2)
                                        : models(path.resolve(__dirname, "../../content/models"));
  let failed = 0;
  for (const file of files) failed += !(await check(file));
  console.log(`${files.length} models, ${failed} with errors or warnings`);
  process.exit(failed ? 1 : 0);
})();
