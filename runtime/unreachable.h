#pragma once

// What a web view tells the page it shows in place of one it could not load: the page's server
// was never reached, or gave no answer. A page that came back with an error status (a 404, say)
// was reached, and is shown as it is.

#include <QPalette>
#include <QString>
#include <QUrl>

namespace vostrel {

// Why the server could not be reached, in the kinds a reader can act on.
enum class Unreachable {
    NoSuchName,         // the name resolves to no server
    Offline,            // the computer is on no network
    NoRoute,            // no way to the server's address
    Refused,            // the server turned the connection down
    NoAnswer,           // the connection broke off, or closed without an answer
    TimedOut,           // the server took too long
    ProxyFailed,        // the proxy server could not be reached, or failed
    InsecureConnection, // no secure connection could be made
    ConnectionFailed,   // some other failure of the connection
};

struct LoadFailure {
    QUrl address; // what was asked for (before any redirect) and could not be loaded
    Unreachable why = Unreachable::ConnectionFailed;
    // A form sent to this address (method get, no fields) loads the address again, once.
    QUrl tryAgain;
    // The palette of the view the page is shown in, for a page that takes its looks from its
    // surroundings. While the page is shown, the view makes it again whenever its palette changes.
    QPalette palette;
};

// Makes the page, a whole HTML document, shown in place of one that could not be loaded.
using UnreachablePage = QString (*)(const LoadFailure &failure);

} // namespace vostrel
