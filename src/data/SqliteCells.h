#pragma once

#include "data/RowSet.h"

namespace braidmere {

using SqliteCells = RowSet;

} // namespace braidmere
