// What every listening port of the service shares: when the process runs out of descriptors, a
// port stops accepting for a moment and then tries again, instead of spinning or stopping for good.
#pragma once

class QTcpServer;

namespace listening {

constexpr int kRetryMs = 500;

void keepAccepting(QTcpServer &server);

} // namespace listening
