/*
 * Cuts a batch into lines with cutBatch and calls, in the order added, every row whose code
 * matches, so duplicate codes all run.
 */
#include "protocol/Dispatcher.h"

#include "protocol/Wire.h"

void Dispatcher::dispatch(const QString &batch) const
{
    for (const wire::Line &line : wire::cutBatch(batch))
        dispatchLine(line.code, line.payload);
}

void Dispatcher::dispatchLine(const QString &code, const QString &payload) const
{
    if (code.isEmpty())
        return;
    for (const Row &row : rows_)
        if (row.code == code)
            row.handler(payload);
}
