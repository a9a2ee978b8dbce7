#include "tests/play/routes/Routes.h"

namespace kivra {

const Routes kLavaRoutes{};

} // namespace kivra
