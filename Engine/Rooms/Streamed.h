#pragma once

#include <stdexcept>

#include "Engine/Rooms/RemoteCalls.h"

namespace tavik {

/// What a component writes into its view's next update.
class StreamWriter {
public:
    template <class T>
    void Write(const T& value) {
        values_.push_back(ToArgument(value));
    }
    std::vector<Argument>& Values() { return values_; }

private:
    std::vector<Argument> values_;
};

/// Thrown when an update does not hold what a component reads: the rest of that update is dropped.
struct StreamMismatch : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads the values of an update in the order in which they were written.
class StreamReader {
public:
    explicit StreamReader(std::span<const Argument> values) : values_{values} {}

    template <class T>
    T Read() {
        using Carried = typename detail::Carried<T>::Type;
        if (next_ == values_.size()) throw StreamMismatch{"the update holds fewer values"};
        const Carried* value = std::get_if<Carried>(&values_[next_]);
        if (!value) throw StreamMismatch{"the update holds a value of another type"};
        ++next_;
        return T(*value);
    }
    bool AtEnd() const { return next_ == values_.size(); }

private:
    std::span<const Argument> values_;
    size_t next_ = 0;
};

/// A component whose few values its view streams, about 20 times a second while the view is this member's,
/// and which reads them on the others. Writing the same values again costs nothing but a refresh now and
/// then, so that those who join later hear them.
class Streamed {
public:
    virtual ~Streamed() = default;
    virtual void WriteStream(StreamWriter& stream) = 0;
    virtual void ReadStream(StreamReader& stream) = 0;
};

}  // namespace tavik
