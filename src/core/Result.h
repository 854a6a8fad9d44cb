#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace braidmere {

// The error half of a Result: the text a caller shows to the user.
struct Failure {
    QString message;
};

// A value or the reason there is none. Rules that can fail return one; the caller shows the error.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value)
        : m_state(std::move(value)) {}
    Result(Failure failure)
        : m_state(std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T valueOr(T fallback) const { return ok() ? value() : fallback; }

    // Empty when the result holds a value.
    QString error() const { return ok() ? QString() : std::get<1>(m_state).message; }

private:
    std::variant<T, Failure> m_state;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure)
        : m_error(std::move(failure.message))
        , m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    QString error() const { return m_error; }

private:
    QString m_error;
    bool m_failed = false;
};

// Success for a Result<void>.
inline Result<void> success() {
    return {};
}

} // namespace braidmere
