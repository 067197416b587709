#include "game/shop/pension.h"

#include "game/online/backend_communication_handler.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {

std::optional<int> PensionSecondsLeft() {
    const BackendCommunicationHandler* backend = BackendCommunicationHandler::instance;
    if (LocalData::LastPensionTime->IsNever() || !backend || !backend->TimeSynced()) return std::nullopt;
    return Constants::PensionTimeoutMin * 60 -
           (backend->ServerTime() - LocalData::LastPensionTime.Get()).WholeSeconds();
}

}  // namespace game
