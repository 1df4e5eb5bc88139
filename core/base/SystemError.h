// The program's own wording of the errors the operating system and the transfer library report
// ("No such file or directory" becomes "Datei oder Ordner nicht gefunden"), so a message box
// speaks the chosen language instead of the system's English. German is built in; a language
// replaces the wordings line by line.
#pragma once

#include <string>
#include <vector>

namespace tessaro {

/// Transfer failures the update client reports, in the order of their lines after the errno
/// wordings.
enum class TransferProblem { HostNotFound, ConnectFailed, TimedOut, TooLarge, Other };

/// The wording of an errno value; an error without a wording of its own names its number.
std::string systemErrorText(int errnum);
/// The wording of a transfer failure.
std::string transferErrorText(TransferProblem problem);
/// A transfer that followed more than maxRedirects redirects: the server sends it in circles.
std::string tooManyRedirectsText(long maxRedirects);
/// A redirect to an address that is not HTTP or HTTPS (file://, ...), which is not followed;
/// an empty target: the address asked for is no HTTP or HTTPS address itself.
std::string refusedRedirectText(const std::string& target);

/// The wordings in the order a language's file lists them (the German built-ins).
const std::vector<std::string>& germanSystemErrorTexts();
/// Replaces the wordings; a missing or empty line keeps the German wording of that entry.
void setSystemErrorTexts(const std::vector<std::string>& lines);

} // namespace tessaro
