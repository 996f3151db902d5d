/*
 * Gives a boxed value's text, falling back to the name of its run-time type.
 */
#include "platform/reflection/Box.h"

namespace platform::reflection {

std::string Box::ToText() const {
    if (!m_Stored || !m_Stored->m_Operations.text) {
        return m_Type ? m_Type->Name() : std::string();
    }
    return m_Stored->m_Operations.text(m_Value);
}

}  // namespace platform::reflection
