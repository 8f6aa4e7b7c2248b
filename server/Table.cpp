/*
 * Seat queries over seats 1 to 4, where 0 means free: players and seatOf scan all four, freeSeat
 * only the first seatCount().
 */
#include "Table.h"

int Table::players() const
{
    int n = 0;
    for (int s = 1; s <= 4; ++s)
        if (seats[s] != 0)
            ++n;
    return n;
}

int Table::freeSeat() const
{
    for (int s = 1; s <= seatCount(); ++s)
        if (seats[s] == 0)
            return s;
    return 0;
}

int Table::seatOf(int memberId) const
{
    for (int s = 1; s <= 4; ++s)
        if (memberId != 0 && seats[s] == memberId)
            return s;
    return 0;
}
