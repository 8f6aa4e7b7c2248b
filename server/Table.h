// A table of a room as the room server keeps it: its settings, who sits where and who watches.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <array>

struct Table {
    static constexpr int kFirst = 1;
    static constexpr int kLast = 150;

    int number = 0;
    QString name;
    int kind = 1;                 // game kind 1 to 9
    bool penalty = false;
    bool partners = false;
    int hands = 1;                // 1, 3, 5, 7, 9 or 11
    bool tournament = false;
    bool chatOpen = true;
    bool spectatorsOpen = true;
    bool silentSpectators = false;
    bool invitationNeeded = false;
    std::array<int, 5> seats{};   // member numbers in seats 1 to 4 (index 0 unused); 0: free
    QList<int> spectators;        // member numbers
    int managerId = 0;            // member number of the table manager
    QSet<int> invited;            // members invited to play
    int state = 0;                // the game: 0 not started, 1 being played, 2 interrupted
    int hand = 0;                 // the number of the hand being played (0 before the first deal)
    QSet<int> breaks;             // members who took the break of this game
    bool unplayableNoted = false; // the table was told its game cannot be played, since it filled up

    // Kinds 8 and 9 are played by three.
    int seatCount() const { return kind == 8 || kind == 9 ? 3 : 4; }
    bool cardGame() const { return kind >= 6; }
    int players() const;
    // The lowest free seat, 0 when the table is full.
    int freeSeat() const;
    int seatOf(int memberId) const;
};
