/*
 * Saves a variable's state on construction and restores it on destruction; nested overrides of one
 * name must end in reverse order.
 */
#include "environmentoverride.h"

#include <QtGlobal>

namespace quillrun::test {

EnvironmentOverride::EnvironmentOverride(const char* name, std::optional<QByteArray> value)
    : name_(name) {
    // An unset variable leaves saved_ empty, which differs from one set to an empty value.
    if (qEnvironmentVariableIsSet(name)) {
        saved_ = qgetenv(name);
    }
    if (value) {
        qputenv(name, *value);
    } else {
        qunsetenv(name);
    }
}

EnvironmentOverride::~EnvironmentOverride() {
    if (saved_) {
        qputenv(name_, *saved_);
    } else {
        qunsetenv(name_);
    }
}

} // namespace quillrun::test
