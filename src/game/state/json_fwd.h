#pragma once

namespace game {

template <class Record>
class JsonFields;

}  // namespace game
