"""Makes models/scenery/. Name some of "rooms furniture city arenas" after `--` to make only those."""

import sys
from pathlib import Path

sys.path[:0] = [str(Path(__file__).parent), str(Path(__file__).parents[1])]

import arenas
import city
import furniture
import rooms

MAKERS = {module.__name__: module.make for module in (rooms, furniture, city, arenas)}

for name in sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else MAKERS:
    MAKERS[name]()
