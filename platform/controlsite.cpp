#include "controlsite.h"

namespace zol {

ControlSite::~ControlSite() = default;

} // namespace zol
