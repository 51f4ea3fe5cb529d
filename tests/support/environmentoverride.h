#pragma once

#include <QByteArray>
#include <optional>

namespace quillrun::test {

// Sets or unsets an environment variable for the lifetime of the object, then puts back what was
// there before, set or not.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, std::optional<QByteArray> value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> saved_;
};

} // namespace quillrun::test
