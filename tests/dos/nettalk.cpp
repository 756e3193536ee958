// NETTALK.EXE: a stand-in for the network drivers that really talks, so that
// a test proves two DOSBoxes reached each other. Copied as IPXSETUP.EXE it
// opens the IPX socket of -PORT (else 869Ch), broadcasts a greeting on it
// and listens; copied as SERSETUP.EXE it drives the COM port of -COMn: with
// -DIAL NUMBER it dials (ATDT, again after NO CARRIER), with -ANSWER it
// waits for RING and answers with ATA, with neither (a cable) it talks at
// once; then it sends its greeting and reads the other's. It appends to
// STANDIN.LOG what it saw:
//   ipx heard HELLO 1A2B            (the other's greeting)
//   serial CONNECT 57600            (the modem's answer)
//   serial heard HELLO 1A2B
//   gave up                         (nothing heard within 40 seconds)
#include "platform/dos.h"
#include "platform/dos/realmode.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "tests/dos/dosprogram.h"

using namespace zolt;

namespace {
constexpr unsigned short ticksPerSecond = 18;
constexpr unsigned short giveUpTicks = 40 * ticksPerSecond;

int logHandle = -1;

int length(const char* text) {
    int n = 0;
    while (text[n] != 0) ++n;
    return n;
}

void logLine(const char* label, const char* text) {
    const char* parts[] = {label, " ", text, "\r\n"};
    for (const char* part : parts) {
        if (logHandle >= 0) fileWrite(logHandle, part, length(part));
        fileWrite(1, part, length(part));
    }
}

int openLog() {
    Registers r{0x3D01, 0, 0, static_cast<unsigned short>(reinterpret_cast<unsigned long>("STANDIN.LOG")), 0, 0};
    int handle;
    if (callDos(r)) return fileCreate("STANDIN.LOG", handle) == dosOk ? handle : -1;
    handle = r.ax;
    Registers seek{0x4202, static_cast<unsigned short>(handle), 0, 0, 0, 0};
    callDos(seek);
    return handle;
}

unsigned short ticks() { return farWord(0x40, 0x6C); }

void idle() {
    Registers wait{0x8600, 0, 0, 0x2710, 0, 0};  // 10 ms
    callInterrupt<0x15>(wait);
}

void hex(unsigned short value, char* out) {
    for (int i = 0; i < 4; ++i) out[i] = "0123456789ABCDEF"[(value >> (12 - 4 * i)) & 15];
    out[4] = 0;
}

bool startsWith(const char* text, const char* start) {
    for (; *start != 0; ++text, ++start)
        if (*text != *start) return false;
    return true;
}

// What the response file asks for.
struct Options {
    int comPort = 1;
    unsigned short ipxSocket = 0x869C;
    enum { cable, dial, answer } line = cable;
    char number[40] = "";
};

unsigned parse(const char* digits) {
    unsigned value = 0;
    while (*digits >= '0' && *digits <= '9') value = value * 10 + static_cast<unsigned>(*digits++ - '0');
    return value;
}

void readOptions(const char* name, Options& options) {
    TextFile file;
    if (openTextRead(file, name) != dosOk) return;
    for (;;) {
        Text<255> text;
        readText(file, text, 255);
        if (text.isEmpty() && file.atEnd) break;
        char line[256];
        text.toAsciz(line);
        if (startsWith(line, "-COM")) options.comPort = static_cast<int>(parse(line + 4));
        if (startsWith(line, "-PORT ") && parse(line + 6) != 0)
            options.ipxSocket = static_cast<unsigned short>(parse(line + 6));
        if (startsWith(line, "-ANSWER")) options.line = Options::answer;
        if (startsWith(line, "-DIAL ")) {
            options.line = Options::dial;
            int n = 0;
            for (const char* c = line + 6; *c != 0 && *c != ' ' && n < 39; ++c) options.number[n++] = *c;
            options.number[n] = 0;
        }
        skipLine(file);
    }
    closeText(file);
}

// A greeting of its own: "HELLO" and four hex digits from the clock.
void greeting(char* text) {
    const char hello[] = "HELLO ";
    for (int i = 0; i < 6; ++i) text[i] = hello[i];
    hex(static_cast<unsigned short>(ticks() * 40503u), text + 6);
}

// --- IPX, through the old interface at INT 7Ah ---

struct __attribute__((packed)) IpxHeader {
    unsigned short checksum, length;
    unsigned char transport, type;
    unsigned char destinationNetwork[4], destinationNode[6];
    unsigned short destinationSocket;
    unsigned char sourceNetwork[4], sourceNode[6];
    unsigned short sourceSocket;
};

struct __attribute__((packed)) Ecb {
    unsigned long link, serviceRoutine;
    volatile unsigned char inUse, completion;
    unsigned short socket;
    unsigned char ipxWork[4], driverWork[12], immediate[6];
    unsigned short fragments;
    unsigned short fragmentOffset, fragmentSegment, fragmentSize;
};

struct Packet {
    IpxHeader header;
    char data[32];
};

unsigned short swapped(unsigned short value) { return static_cast<unsigned short>((value << 8) | (value >> 8)); }

void ipxCall(unsigned short function, void* ecb) {
    Registers r{0, function, 0, 0, static_cast<unsigned short>(reinterpret_cast<unsigned long>(ecb)), 0};
    callInterrupt<0x7A>(r);
}

void prepare(Ecb& ecb, Packet& packet, unsigned short socket) {
    char* bytes = reinterpret_cast<char*>(&ecb);
    for (unsigned i = 0; i < sizeof ecb; ++i) bytes[i] = 0;
    ecb.socket = socket;
    ecb.fragments = 1;
    ecb.fragmentOffset = static_cast<unsigned short>(reinterpret_cast<unsigned long>(&packet));
    ecb.fragmentSegment = dataSegment();
    ecb.fragmentSize = sizeof packet;
}

bool talkIpx(const Options& options) {
    Registers open{0x0000, 0x0000, 0, swapped(options.ipxSocket), 0, 0};
    callInterrupt<0x7A>(open);
    if ((open.ax & 0xFF) != 0 && (open.ax & 0xFF) != 0xFF) {
        logLine("ipx", "no socket");
        return false;
    }
    unsigned short socket = swapped(options.ipxSocket);
    Packet sent{}, heard{};
    Ecb sending{}, listening{};
    greeting(sent.data);
    sent.header.checksum = 0xFFFF;
    sent.header.length = swapped(sizeof sent);
    for (int i = 0; i < 6; ++i) sent.header.destinationNode[i] = 0xFF;
    sent.header.destinationSocket = socket;
    prepare(listening, heard, socket);
    ipxCall(0x04, &listening);
    unsigned short start = ticks(), lastSent = start - ticksPerSecond;
    int sentAfterHearing = -1;
    while (static_cast<unsigned short>(ticks() - start) < giveUpTicks) {
        if (static_cast<unsigned short>(ticks() - lastSent) >= ticksPerSecond / 2 && sending.inUse == 0) {
            if (sentAfterHearing >= 0 && ++sentAfterHearing > 4) return true;
            prepare(sending, sent, socket);
            for (int i = 0; i < 6; ++i) sending.immediate[i] = 0xFF;
            ipxCall(0x03, &sending);
            lastSent = ticks();
        }
        if (listening.inUse == 0) {
            bool own = true;
            for (int i = 0; i < 6 && heard.data[i] != 0; ++i) own = own && heard.data[i] == sent.data[i];
            for (int i = 6; i < 10; ++i) own = own && heard.data[i] == sent.data[i];
            if (!own && startsWith(heard.data, "HELLO ") && sentAfterHearing < 0) {
                logLine("ipx heard", heard.data);
                sentAfterHearing = 0;
            }
            prepare(listening, heard, socket);
            ipxCall(0x04, &listening);
        }
        ipxCall(0x0A, nullptr);
        idle();
    }
    return false;
}

// --- The COM port's UART, polled at 9600 baud, 8N1 ---

constexpr unsigned short comBases[] = {0x3F8, 0x2F8, 0x3E8, 0x2E8};

struct Uart {
    unsigned short base;
    void open() {
        outByte(base + 1, 0);      // no interrupts
        outByte(base + 3, 0x80);   // divisor follows
        outByte(base + 0, 12);     // 115200 / 12
        outByte(base + 1, 0);
        outByte(base + 3, 0x03);   // 8N1
        outByte(base + 2, 0x07);   // FIFO on, cleared
        outByte(base + 4, 0x03);   // DTR and RTS: a modem answers only then
    }
    bool readable() const { return (inByte(base + 5) & 1) != 0; }
    char read() const { return static_cast<char>(inByte(base)); }
    void write(const char* text) const {
        for (; *text != 0; ++text) {
            while ((inByte(base + 5) & 0x20) == 0) {}
            outByte(base, static_cast<unsigned char>(*text));
        }
    }
};

// Collects the bytes of one line; true once a line has ended.
struct LineReader {
    char line[64];
    int used = 0;
    bool take(char c) {
        if (c == '\r' || c == '\n') {
            line[used] = 0;
            bool ended = used > 0;
            used = 0;
            return ended;
        }
        if (used < 63) line[used++] = c;
        return false;
    }
};

bool expired(unsigned short start) { return static_cast<unsigned short>(ticks() - start) >= giveUpTicks; }

// Command mode: dial until CONNECT, or wait for RING and answer.
bool connectModem(const Uart& uart, const Options& options, unsigned short start) {
    LineReader reader;
    char command[64] = "ATDT";
    int n = 4;
    for (const char* c = options.number; *c != 0 && n < 60; ++c) command[n++] = *c;
    command[n++] = '\r';
    command[n] = 0;
    if (options.line == Options::dial) uart.write(command);
    while (!expired(start)) {
        if (!uart.readable()) {
            idle();
            continue;
        }
        if (!reader.take(uart.read())) continue;
        if (startsWith(reader.line, "CONNECT")) {
            logLine("serial", reader.line);
            return true;
        }
        if (startsWith(reader.line, "RING") && options.line == Options::answer) uart.write("ATA\r");
        if (startsWith(reader.line, "NO CARRIER") && options.line == Options::dial) {
            for (int i = 0; i < 50; ++i) idle();
            uart.write(command);
        }
    }
    return false;
}

bool talkSerial(const Options& options) {
    if (options.comPort < 1 || options.comPort > 4) return false;
    Uart uart{comBases[options.comPort - 1]};
    uart.open();
    unsigned short start = ticks();
    if (options.line != Options::cable && !connectModem(uart, options, start)) return false;
    char sent[16];
    greeting(sent);
    LineReader reader;
    unsigned short lastSent = ticks() - ticksPerSecond;
    int sentAfterHearing = -1;
    while (!expired(start)) {
        if (static_cast<unsigned short>(ticks() - lastSent) >= ticksPerSecond / 2) {
            if (sentAfterHearing >= 0 && ++sentAfterHearing > 4) return true;
            uart.write(sent);
            uart.write("\r");
            lastSent = ticks();
        }
        if (!uart.readable()) {
            idle();
            continue;
        }
        if (!reader.take(uart.read())) continue;
        if (startsWith(reader.line, "HELLO ") && !startsWith(reader.line, sent) && sentAfterHearing < 0) {
            logLine("serial heard", reader.line);
            sentAfterHearing = 0;
        }
    }
    return false;
}

// The program's own name, from the path after its environment.
bool namedIpx() {
    unsigned short environment = farWord(pspSegment, 0x2C);
    unsigned short at = 0;
    while (farByte(environment, at) != 0 || farByte(environment, at + 1) != 0) ++at;
    at += 4;
    unsigned short name = at;
    for (char c; (c = static_cast<char>(farByte(environment, at))) != 0; ++at)
        if (c == '\\') name = at + 1;
    return farByte(environment, name) == 'I';
}
}  // namespace

extern "C" [[noreturn]] void dosMain() {
    logHandle = openLog();
    char tail[128];
    commandTail(tail, sizeof tail);
    Options options;
    if (tail[0] == '@') readOptions(tail + 1, options);
    bool talked = namedIpx() ? talkIpx(options) : talkSerial(options);
    if (!talked) logLine("gave", "up");
    if (logHandle >= 0) fileClose(logHandle);
    exitProgram(talked ? 0 : 1);
}
