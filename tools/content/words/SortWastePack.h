#pragma once

namespace plimble::content {

class Plan;

/// Plans the recycling pack of content/words/SortWaste.*: each waste category's pictures and sample, every picture's
/// spoken name, the spoken categories and instruction, the item file and the pack's data, and its archive in the
/// mirror.
void planSortWastePack(Plan& plan);

}  // namespace plimble::content
