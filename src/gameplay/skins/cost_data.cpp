/*
 * Lists the kind of a cost and its amount as named fields.
 */
#include "gameplay/skins/cost_data.h"

#include "engine/assets/fields.h"

namespace gameplay {

void CostData::Describe(engine::Fields& fields) {
  fields("CostType", CostType);
  fields("Value", Value);
}

}  // namespace gameplay
