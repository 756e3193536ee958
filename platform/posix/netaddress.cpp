#include "platform/posix/netaddress.h"

#include <string>
#include <vector>

namespace zolt {

namespace {
constexpr size_t longestName = 253;
constexpr size_t longestLabel = 63;
constexpr long highestPort = 65535;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

// Decimal digits only, 1 to 65535.
bool parsePort(const std::string& text, int& port) {
    if (!allDigits(text) || text.size() > 5) return false;
    long value = std::stol(text);
    if (value < 1 || value > highestPort) return false;
    port = static_cast<int>(value);
    return true;
}

// A name's label: letters, digits and inner hyphens.
bool isLabel(const std::string& label) {
    if (label.empty() || label.size() > longestLabel) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!isLetter(c) && !isDigit(c) && c != '-') return false;
    return true;
}

std::vector<std::string> labelsOf(const std::string& host) {
    std::vector<std::string> labels;
    size_t at = 0;
    for (;;) {
        size_t dot = host.find('.', at);
        labels.push_back(host.substr(at, dot == std::string::npos ? dot : dot - at));
        if (dot == std::string::npos) return labels;
        at = dot + 1;
    }
}

bool isIpv4(const std::vector<std::string>& labels) {
    if (labels.size() != 4) return false;
    for (const std::string& label : labels)
        if (!allDigits(label) || label.size() > 3 || std::stoi(label) > 255) return false;
    return true;
}

// A name whose last label is all digits would be read as a short form of an
// IPv4 address ("10.1"): only the four-part form counts as a number.
bool isHostName(const std::vector<std::string>& labels) {
    for (const std::string& label : labels)
        if (!isLabel(label)) return false;
    return !allDigits(labels.back());
}
}  // namespace

std::string addressProblem(const std::string& text, NetAddress& address) {
    address = NetAddress{};
    if (text.empty()) return "the call number is empty: it holds the other machine's address";
    std::string host = text;
    size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        if (!parsePort(text.substr(colon + 1), address.port))
            return "the port after \":\" in the call number must be 1 to 65535";
    }
    std::vector<std::string> labels = labelsOf(host);
    if (host.size() > longestName || (!isIpv4(labels) && !isHostName(labels)))
        return "the call number must be a host name or an IPv4 address, with :PORT if needed";
    address.host = host;
    return "";
}

std::string addressText(const NetAddress& address) {
    return address.port == 0 ? address.host : address.host + ":" + std::to_string(address.port);
}

}  // namespace zolt
