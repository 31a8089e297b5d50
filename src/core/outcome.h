// How an operation ended. Failures travel up the run as these values; nothing throws.
#pragma once

#include <QString>

#include <utility>

enum class ending {
    done,
    skipped, // declined by the user or refused by a rule; the run goes on
    failed,
    abandoned, // the user gave up at the out-of-space question
    dlfailed,
    dlcomplete, // a download test has seen its first good download
};

struct [[nodiscard]] outcome {
    ending kind = ending::done;
    QString message; // a translated sentence for the user, plain text
    QString detail;  // the tool's or the system's own words

    // True when the run may go on.
    explicit operator bool() const { return written() || kind == ending::skipped; }
    // True when the operation really did its work.
    bool written() const { return kind == ending::done; }

    QString fulltext() const { return detail.isEmpty() ? message : message + '\n' + detail; }
};

inline outcome failure(const QString &message, const QString &detail = {})
{
    return {ending::failed, message, detail.trimmed()};
}

// An outcome that carries a value when it is good.
template <typename T>
struct [[nodiscard]] result : outcome {
    result(T found) : value(std::move(found)) {}
    result(outcome problem) : outcome(std::move(problem)) {}

    T value{};
};
