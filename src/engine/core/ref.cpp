/*
 * Turns the following of a null Ref into a logic_error naming the pointer type.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace engine {

void detail::ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error("followed a null " + TypeName(pointerType));
}

}  // namespace engine
