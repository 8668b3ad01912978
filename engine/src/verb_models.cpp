#include "verb_models.h"

#include "verb_model_table.h"

namespace palomir::detail {

std::span<const VerbModel> VerbModels() { return models::kVerbModels; }

const CellForms* CellOf(const VerbModel& model, int tense, int person) {
  for (const CellForms& cell : model.cells)
    if (cell.tense == tense && cell.person == person) return &cell;
  return nullptr;
}

}  // namespace palomir::detail
