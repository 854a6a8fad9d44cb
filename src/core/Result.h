#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace braidmere {

// The error half of a Result: the text a caller shows to the user.
struct Failure {
    QString message;
    // The user has been told already, or chose it (a check that said why, a No to a question): the
    // caller stops and says nothing more. The message may then be empty.
    bool said = false;
};

// A failure the user has been told of already, or chose.
inline Failure alreadySaid(QString message = {}) {
    return Failure{std::move(message), true};
}

// A value or the reason there is none. Rules that can fail return one; the caller shows the error.
//
// A rule whose callers word its refusals each their own way gives them a failure type of its own, which
// holds a `message` and says which refusal it is: Result<void, LineEditFailure>.
template <class T = void, class E = Failure>
class [[nodiscard]] Result {
public:
    Result(T value)
        : m_state(std::move(value)) {}
    Result(E failure)
        : m_state(std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T valueOr(T fallback) const { return ok() ? value() : fallback; }

    // Empty when the result holds a value.
    QString error() const { return ok() ? QString() : failure().message; }
    // Only when the result holds no value.
    const E& failure() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E failure)
        : m_failure(std::move(failure)) {}

    bool ok() const { return !m_failure; }
    explicit operator bool() const { return ok(); }
    QString error() const { return m_failure ? m_failure->message : QString(); }
    // Only when the result failed.
    const E& failure() const { return *m_failure; }

private:
    std::optional<E> m_failure;
};

// Success for a Result<void>.
inline Result<void> success() {
    return {};
}

} // namespace braidmere
