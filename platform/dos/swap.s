# Running a program with ZOLT's image swapped out to XMS, or without an XMS
# block to a swap file of a name of its own. While the program runs, only
# the PSP and the resident part stay in memory: the code from the program's
# end until the image is back (.text.resident), with the swap file also the
# code that reads it back (.text.residentFile). The image, everything after
# the part kept, goes out, the memory block shrinks to the part kept, and
# afterwards it grows back and the image returns. What runs before the image
# leaves and after it is back lies in the image itself. Everything here lives
# in the code segment, as DS and the stack are part of the image; reading the
# swap file back needs only DOS.
#
# The resident part keeps no buffers of its own where the PSP has them: the
# command tail goes to the PSP's at 80h, one blank FCB to its first FCB at
# 5Ch. The program's path and the parameter block lie at the bottom of the
# resident stack: DOS has read them before anything is pushed that deep.
        .code16
        .set    markBytes, 8            # the mark at the swap file's start
        .set    nameTries, 16           # names tried for the swap file
        .set    pspFcb, 0x5C
        .set    pspTail, 0x80
        # A test build assembled with --defsym=measureResidentStack=1 marks
        # the resident stack before each program and keeps in
        # residentStackPeak (in the code segment) how deep it went.
        .set    untouched, 0xA5

# ---------------------------------------------------------------------------
# Kept while the program runs, with XMS and with the swap file.
        .section .text.resident, "ax"

# Entered from swapExecute with the image out and DS = CS: the block shrinks
# to the part kept, the program runs, the block grows back and the image
# comes in; then back to swapExecute's end, in the image again.
runSwappedOut:
        cli
        movw    %cs, %ax
        movw    %ax, %ss
        movw    $residentStackTop, %sp
        sti
        movw    psp, %es
        movw    keptParagraphs, %bx
        movb    $0x4A, %ah
        int     $0x21
        pushw   %cs
        popw    %es
        movw    $residentPath, %dx
        movw    $parameterBlock, %bx
        movw    $0x4B00, %ax
        int     $0x21
        cli
        movw    %cs, %dx
        movw    %dx, %ss
        movw    $residentStackTop, %sp
        sti
        cld
        pushw   %cs
        popw    %ds
        jc      1f
        xorw    %ax, %ax
1:      movw    %ax, result
        # The block back to its size, then the image into it.
        movw    psp, %es
        movw    fullParagraphs, %bx
        movb    $0x4A, %ah
        int     $0x21
        jc      lost
        cmpl    $0, xmsEntry
        je      fileIn
        movw    $imageInBlock, %si
        callw   xmsMove
        testw   %ax, %ax
        jnz     back
# The memory after the resident part was kept by the program that ran, or
# the image could not be read back: it cannot come back, so ZOLT ends here.
lost:   movw    $lostMessage, %dx
# DX: the message. The XMS block is given back; a swap file is deleted
# unless it holds another instance's mark.
endLost:
        pushw   %cs
        popw    %ds
        movb    $0x09, %ah
        int     $0x21
        cmpl    $0, xmsEntry
        je      dropSwapFile
        movb    $0x0A, %ah
        movw    imageInBlock + 4, %dx   # the XMS handle, the move's source
        lcallw  *xmsEntry
terminate:
        movw    $0x4CFF, %ax
        int     $0x21

xmsMove:                        # XMS function 0Bh on the move block at DS:SI; AX = 1 done
        movb    $0x0B, %ah
        lcallw  *%cs:xmsEntry
        retw

lostMessage:
        .ascii  "ZOLT: the memory it needs to come back is taken.\r\n$"
        .p2align 1
xmsEntry:       .long   0
fullParagraphs: .word   0
keptParagraphs: .word   0
psp:            .word   0
result:         .word   0
imageInBlock:                           # XMS handle 0 is conventional memory
                .long   swapBytes
                .word   0               # the XMS handle
                .long   0
                .word   0
                .word   xmsResidentEnd, 0       # CS:xmsResidentEnd
# The stack while the program runs. Its bottom holds the program's path and
# the parameter block until DOS has read them, and later the mark read from
# the swap file. Its use in DOSBox is what ZOLTSCN.EXE measures
# (tools/dos-footprint); the rest is for a real machine's interrupt handlers
# and drivers that run on the stack they find (timer, keyboard, disk, an XMS
# driver's move), which DOSBox does natively. It is at least 240 bytes and
# fills the resident part's last paragraph, so that a few bytes more code
# take from it rather than cost a paragraph.
residentPath:                           # 80 bytes, the path with its NUL
readMark:                               # 8 bytes, after the program has run
                .skip   80
parameterBlock:
parameterEnvironment:   .word   0
parameterTail:          .word   pspTail, 0
parameterFcb1:          .word   pspFcb, 0
parameterFcb2:          .word   pspFcb, 0
residentStackBottom:
                .skip   240
                .p2align 4                      # and the rest of its last paragraph
residentStackTop:

# ---------------------------------------------------------------------------
# Kept while the program runs only with the swap file: reading it back.
        .section .text.residentFile, "ax"

fileIn:                         # the image back from the swap file, or ZOLT ends
        movw    $swapPath, %dx
        movw    $0x3D00, %ax
        int     $0x21
        jc      unread
        movw    %ax, %bx
        movw    $readMark, %dx
        movw    $markBytes, %cx
        movb    $0x3F, %ah
        int     $0x21
        jc      3f
        cmpw    %cx, %ax
        jne     3f
        pushw   %cs
        popw    %es
        movw    $swapMark, %si
        movw    $readMark, %di
        repe cmpsb
        je      2f
        movb    $1, foreignFile
        jmp     3f
2:      movw    $0x3F00, %di
        callw   fileTransfer
        jmp     4f
3:      xorw    %ax, %ax
4:      pushw   %ax
        movb    $0x3E, %ah
        int     $0x21
        popw    %ax
        testw   %ax, %ax
        jz      unread
        callw   deleteSwapFile
        jmp     back

unread: movw    $unreadMessage, %dx
        jmp     endLost

dropSwapFile:
        cmpb    $0, foreignFile
        jne     terminate
        callw   deleteSwapFile
        jmp     terminate

# Reads (DI = 3F00h) or writes (4000h) the image through handle BX, 32 KB at
# a time; AX = 1 when all of it went. DS = CS before and after.
fileTransfer:
        movw    %cs:psp, %ax
        addw    $residentParagraphs, %ax
        movw    %ax, %ds
        movw    %cs:fullParagraphs, %bp
        subw    $residentParagraphs, %bp
1:      movw    $0x800, %cx
        cmpw    %cx, %bp
        jae     2f
        movw    %bp, %cx
2:      shlw    $4, %cx
        xorw    %dx, %dx
        movw    %di, %ax
        int     $0x21
        jc      3f
        cmpw    %cx, %ax
        jne     3f
        shrw    $4, %cx
        movw    %ds, %ax
        addw    %cx, %ax
        movw    %ax, %ds
        subw    %cx, %bp
        jnz     1b
        movw    $1, %ax
        jmp     4f
3:      xorw    %ax, %ax
4:      pushw   %cs
        popw    %ds
        retw

deleteSwapFile:                 # DS = CS
        movw    $swapPath, %dx
        movb    $0x41, %ah
        int     $0x21
        retw

unreadMessage:
        .ascii  "ZOLT: its swap file could not be read back.\r\n$"
swapPath:       .skip   82              # the directory, at most 68, and the name
swapMark:       .skip   markBytes
foreignFile:    .byte   0

# ---------------------------------------------------------------------------
# Run only while all of the image is there.
        .section .text.swapOut, "ax"

        .globl  swapSetUp
swapSetUp:                      # (XMS entry seg:off or 0 for the file, handle, paragraphs, PSP)
        movl    4(%esp), %eax
        movl    %eax, %cs:xmsEntry
        movl    8(%esp), %eax
        movw    %ax, %cs:imageInBlock + 4
        movw    %ax, %cs:imageOutBlock + 10
        movl    12(%esp), %eax
        movw    %ax, %cs:fullParagraphs
        movl    16(%esp), %eax
        movw    %ax, %cs:psp
        movw    %cs, %ax
        movw    %ax, %cs:imageInBlock + 14
        movw    %ax, %cs:imageOutBlock + 8
        movw    $residentParagraphs, %ax
        cmpl    $0, %cs:xmsEntry
        je      1f
        movw    $xmsResidentParagraphs, %ax
1:      movw    %ax, %cs:keptParagraphs
        retl

        .globl  xmsFunction
xmsFunction:                    # (entry seg:off, AX, DX): DX << 16 | AX
        pushl   %ebx
        movl    8(%esp), %eax
        movl    %eax, %cs:xmsEntry
        movl    12(%esp), %eax
        movl    16(%esp), %edx
        lcallw  *%cs:xmsEntry
        shll    $16, %edx
        movw    %ax, %dx
        movl    %edx, %eax
        popl    %ebx
        retl

        .globl  swapExecute
swapExecute:                    # (path, parameter block, swap directory): 0, DOS error, or -1
        pushal
        pushw   %ds
        pushw   %es
        pushw   %fs
        pushw   %gs
        # Kept in the image, which has them again when it is back.
        movw    %ss, %cs:savedSs
        movl    %esp, %cs:savedEsp
        movl    44(%esp), %esi          # 4 return, 32 pushal, 8 segments
        movl    48(%esp), %ebx
        cld
        pushw   %cs
        popw    %es
        # The path into resident memory.
        movw    $residentPath, %di
        movw    $79, %cx
1:      lodsb
        stosb
        testb   %al, %al
        jz      2f
        loop    1b
        movb    $0, %es:(%di)
2:      movw    (%bx), %ax
        movw    %ax, %cs:parameterEnvironment
        # The tail into the PSP's, with its length byte and CR; its first
        # FCB blank (no drive, blank name), for both FCBs DOS copies.
        movw    2(%bx), %si
        movw    %cs:psp, %es
        movb    (%si), %cl
        xorb    %ch, %ch
        addw    $2, %cx
        movw    $pspTail, %di
        rep movsb
        movw    $pspFcb, %di
        xorw    %ax, %ax
        stosb
        movb    $0x20, %al
        movw    $11, %cx
        rep stosb
        xorw    %ax, %ax
        stosw
        stosw
        movw    %es, %ax
        movw    %ax, %cs:parameterTail + 2
        movw    %ax, %cs:parameterFcb1 + 2
        movw    %ax, %cs:parameterFcb2 + 2
        pushw   %cs
        popw    %es
        # The swap file's directory, ending in "\", where the name goes.
        movl    52(%esp), %esi
        movw    $swapPath, %di
        movw    $69, %cx
5:      lodsb
        stosb
        testb   %al, %al
        jz      6f
        loop    5b
6:      pushw   %cs
        popw    %ds
        .ifdef  measureResidentStack
        movw    $residentStackBottom, %di
        movw    $residentStackTop - residentStackBottom, %cx
        movb    $untouched, %al
        rep stosb
        .endif
        cmpl    $0, xmsEntry
        je      7f
        movw    $imageOutBlock, %si
        callw   xmsMove
        jmp     8f
7:      callw   fileOut
8:      testw   %ax, %ax
        jnz     runSwappedOut
        movw    $-1, result             # nothing changed: run it unswapped
back:
        .ifdef  measureResidentStack
        movw    $residentStackBottom, %si
1:      cmpb    $untouched, (%si)
        jne     2f
        incw    %si
        cmpw    $residentStackTop, %si
        jb      1b
2:      movw    $residentStackTop, %ax
        subw    %si, %ax
        cmpw    residentStackPeak, %ax
        jbe     3f
        movw    %ax, residentStackPeak
3:
        .endif
        cli
        movw    %cs:savedSs, %ss
        movl    %cs:savedEsp, %esp
        sti
        popw    %gs
        popw    %fs
        popw    %es
        popw    %ds
        popal
        movswl  %cs:result, %eax
        retl

# The swap file's directory is a whole path with its drive, as the program
# that runs may change the current drive and directory. Its name is "ZS" and
# six hex digits of the BIOS clock, made with DOS's create new file call (DOS
# 3.0), which fails where the name is taken: then the next number is tried.
# So two instances in one directory never share a swap file. (DOS's create
# unique file call would do as much on DOS, but DOSBox makes up the same
# names in every instance and replaces a file that has one.) The file begins
# with the mark of this swap-out: the BIOS clock, the PSP and the size of the
# image. It is created, written whole and closed before the program starts;
# anything less and it is deleted, and the program runs with ZOLT resident.
fileOut:                        # AX = 1 when the image is in the swap file; DS = CS
        pushw   %cs
        popw    %es
        cld
        movb    $0, foreignFile
        pushw   %es
        movw    $0x40, %ax
        movw    %ax, %es
        movl    %es:0x6C, %eax
        popw    %es
        movl    %eax, swapMark
        movl    %eax, nameNumber
        movw    psp, %ax
        movw    %ax, swapMark + 4
        movw    fullParagraphs, %ax
        movw    %ax, swapMark + 6
        movw    $swapPath, %di          # the name goes after the directory
        xorb    %al, %al
        movw    $69, %cx
        repne scasb
        decw    %di
        movw    %di, nameAt
        movw    $nameTries, nameTriesLeft
1:      movw    nameAt, %di
        movw    $0x535A, %ax            # "ZS"
        stosw
        movl    nameNumber, %edx
        shll    $8, %edx                # its low 24 bits, the highest first
        movw    $6, %cx
2:      roll    $4, %edx
        movb    %dl, %al
        andb    $0x0F, %al
        addb    $0x30, %al              # "0"
        cmpb    $0x39, %al
        jbe     3f
        addb    $7, %al                 # "A" after "9"
3:      stosb
        loop    2b
        xorb    %al, %al
        stosb
        movw    $swapPath, %dx
        xorw    %cx, %cx
        movb    $0x5B, %ah
        int     $0x21
        jnc     4f
        cmpw    $0x50, %ax              # the name is taken
        jne     9f
        incl    nameNumber
        decw    nameTriesLeft
        jnz     1b
        jmp     9f
4:      movw    %ax, %bx
        movw    $swapMark, %dx
        movw    $markBytes, %cx
        movw    $0x4000, %ax
        int     $0x21
        jc      5f
        cmpw    %cx, %ax
        jne     5f
        movw    $0x4000, %di
        callw   fileTransfer
        jmp     6f
5:      xorw    %ax, %ax
6:      pushw   %ax
        movb    $0x3E, %ah
        int     $0x21
        popw    %ax
        jc      7f
        testw   %ax, %ax
        jnz     8f
7:      callw   deleteSwapFile
9:      xorw    %ax, %ax
8:      retw

        .p2align 1
savedSs:        .word   0
savedEsp:       .long   0
imageOutBlock:                          # conventional CS:xmsResidentEnd to the XMS block
                .long   swapBytes
                .word   0
                .word   xmsResidentEnd, 0
                .word   0               # the XMS handle
                .long   0
nameAt:         .word   0
nameTriesLeft:  .word   0
nameNumber:     .long   0
        .ifdef  measureResidentStack
        .globl  residentStackPeak
residentStackPeak:      .word   0
        .endif
