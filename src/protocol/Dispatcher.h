// A table of code -> handler, tested in the order in which the rows were added.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class Dispatcher {
public:
    using Handler = std::function<void(const QString &payload)>;

    struct Row {
        QString code;   // four characters: ":" and three digits
        Handler handler;
    };

    Dispatcher() = default;
    explicit Dispatcher(std::vector<Row> rows) : rows_(std::move(rows)) {}

    void add(const QString &code, Handler handler) { rows_.push_back({code, std::move(handler)}); }
    const std::vector<Row> &rows() const { return rows_; }

    // Hands every line of the batch to the handler of its code; a code without a row is ignored.
    // A handler's exception leaves this call, so the rest of the batch is not handled.
    void dispatch(const QString &batch) const;
    // One line, already cut: calls every row whose code matches.
    void dispatchLine(const QString &code, const QString &payload) const;

private:
    std::vector<Row> rows_;
};
