#include "Logging.h"

Q_LOGGING_CATEGORY(lcGame, "ombrisarivodozo")
