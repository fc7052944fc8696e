#pragma once

#include "tools/pack/template/Plan.h"

namespace pack {

/// Finds places for all the nodes of the tree that ask to be scattered.
void ScatterNodes(Plan& root, const Names& names, const Cache& cache);

/// Settles a node's place and rectangle, which needs its parent's to be settled, and writes them into `node`.
void LayOut(Plan& plan, const Names& names, Data& node);

/// A sprite's outline in the node's own space, y up, in canvas units. The node's own picture is stretched with it.
std::vector<Polygon> OutlineOn(const Plan& plan, const SpriteShape& shape);

} // namespace pack
