# Running a program with ZOLT's image swapped out to XMS, or without an XMS
# block to a swap file of a name of its own. Only this
# code, the start-up code and the PSP stay in memory while the program runs:
# the image from residentEnd to the end of the stack goes out, the memory
# block shrinks to the resident part, and afterwards it grows back and the
# image returns. Everything here lives in the code segment, as DS and the
# stack are part of the image; reading the swap file back needs only DOS.
        .code16
        .set    markBytes, 8            # the mark at the swap file's start
        .set    nameTries, 16           # names tried for the swap file
        .section .text.resident, "ax"

        .globl  swapSetUp
swapSetUp:                      # (XMS entry seg:off or 0 for the file, handle, paragraphs, PSP)
        movl    4(%esp), %eax
        movl    %eax, %cs:xmsEntry
        movl    8(%esp), %eax
        movw    %ax, %cs:xmsHandle
        movl    12(%esp), %eax
        movw    %ax, %cs:fullParagraphs
        movl    16(%esp), %eax
        movw    %ax, %cs:psp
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
        movw    %ss, %cs:savedSs
        movl    %esp, %cs:savedEsp
        movl    44(%esp), %esi          # 4 return, 32 pushal, 8 segments
        movl    48(%esp), %ebx
        cld
        pushw   %cs
        popw    %es
        # The path, the environment and the tail into resident memory.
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
        movw    2(%bx), %si
        movb    (%si), %cl
        xorb    %ch, %ch
        addw    $2, %cx                 # the length byte and the CR
        movw    $residentTail, %di
        rep movsb
        # The swap file's directory, ending in "\", where DOS adds the name.
        movl    52(%esp), %esi
        movw    $swapPath, %di
        movw    $69, %cx
5:      lodsb
        stosb
        testb   %al, %al
        jz      6f
        loop    5b
6:
        movw    %cs, %ax
        movw    %ax, %cs:parameterTail + 2
        movw    %ax, %cs:parameterFcb1 + 2
        movw    %ax, %cs:parameterFcb2 + 2
        callw   imageOut
        testw   %ax, %ax
        jnz     3f
        movw    $-1, %cs:result         # nothing changed: run it unswapped
        jmp     back
3:      movw    %cs:psp, %es
        movw    $residentParagraphs, %bx
        movb    $0x4A, %ah
        int     $0x21
        cli
        movw    %cs, %ax
        movw    %ax, %ss
        movl    $residentStackTop, %esp
        sti
        pushw   %cs
        popw    %ds
        pushw   %cs
        popw    %es
        movw    $residentPath, %dx
        movw    $parameterBlock, %bx
        movw    $0x4B00, %ax
        int     $0x21
        cli
        movw    %cs, %dx
        movw    %dx, %ss
        movl    $residentStackTop, %esp
        sti
        cld
        jc      4f
        xorw    %ax, %ax
4:      movw    %ax, %cs:result
        # The block back to its size, then the image into it.
        movw    %cs:psp, %es
        movw    %cs:fullParagraphs, %bx
        movb    $0x4A, %ah
        int     $0x21
        jc      lost
        callw   imageIn
        testw   %ax, %ax
        jz      unread
back:   cli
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

# The memory after the resident part was kept by the program that ran, or
# the swap file could not be read back: the image cannot come back, so ZOLT
# ends here. A swap file that holds another instance's mark is left alone.
unread: movw    $unreadMessage, %dx
        cmpl    $0, %cs:xmsEntry
        je      1f
lost:   movw    $lostMessage, %dx
1:      pushw   %cs
        popw    %ds
        movb    $0x09, %ah
        int     $0x21
        cmpl    $0, %cs:xmsEntry
        je      2f
        movb    $0x0A, %ah
        movw    %cs:xmsHandle, %dx
        lcallw  *%cs:xmsEntry
        jmp     3f
2:      cmpb    $0, %cs:foreignFile
        jne     3f
        callw   deleteSwapFile
3:      movw    $0x4CFF, %ax
        int     $0x21

imageOut:                       # AX = 1 when the image is all out
        cmpl    $0, %cs:xmsEntry
        je      fileOut
        movw    $0, %cs:moveSourceHandle
        movw    $residentEnd, %cs:moveSourceOffset
        movw    %cs, %cs:moveSourceOffset + 2
        movw    %cs:xmsHandle, %ax
        movw    %ax, %cs:moveDestinationHandle
        movl    $0, %cs:moveDestinationOffset
        jmp     xmsMove

imageIn:                        # AX = 1 when the image is all back
        cmpl    $0, %cs:xmsEntry
        je      fileIn
        movw    %cs:xmsHandle, %ax
        movw    %ax, %cs:moveSourceHandle
        movl    $0, %cs:moveSourceOffset
        movw    $0, %cs:moveDestinationHandle
        movw    $residentEnd, %cs:moveDestinationOffset
        movw    %cs, %cs:moveDestinationOffset + 2
        jmp     xmsMove

fileIn:                         # AX = 1 when the image is back from the file
        pushw   %cs
        popw    %ds
        pushw   %cs
        popw    %es
        movw    $swapPath, %dx
        movw    $0x3D00, %ax
        int     $0x21
        jc      1f
        movw    %ax, %bx
        movw    $readMark, %dx
        movw    $markBytes, %cx
        movw    $0x3F00, %ax
        int     $0x21
        jc      3f
        cmpw    %cx, %ax
        jne     3f
        movw    $swapMark, %si
        movw    $readMark, %di
        movw    $markBytes, %cx
        cld
        repe cmpsb
        je      2f
        movb    $1, %cs:foreignFile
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
        jz      1f
        callw   deleteSwapFile
        movw    $1, %ax
        retw
1:      xorw    %ax, %ax
        retw

# Reads (DI = 3F00h) or writes (4000h) the image through handle BX, 32 KB at
# a time; AX = 1 when all of it went.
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
        pushw   %cs
        popw    %ds
        movw    $1, %ax
        retw
3:      pushw   %cs
        popw    %ds
        xorw    %ax, %ax
        retw

deleteSwapFile:
        pushw   %cs
        popw    %ds
        movw    $swapPath, %dx
        movb    $0x41, %ah
        int     $0x21
        retw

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
# This runs while all of the image is there, so it need not stay resident.
        .section .text.swapOut, "ax"
fileOut:                        # AX = 1 when the image is in the swap file
        pushw   %cs
        popw    %ds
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

        .section .text.resident, "ax"

xmsMove:                        # XMS function 0Bh on moveBlock; AX = 1 done
        pushw   %ds
        pushw   %cs
        popw    %ds
        movw    $moveBlock, %si
        movb    $0x0B, %ah
        lcallw  *%cs:xmsEntry
        popw    %ds
        retw

lostMessage:
        .ascii  "ZOLT: the memory it needs to come back is taken.\r\n$"
unreadMessage:
        .ascii  "ZOLT: its swap file could not be read back.\r\n$"
        .p2align 1
xmsEntry:       .long   0
xmsHandle:      .word   0
fullParagraphs: .word   0
psp:            .word   0
savedSs:        .word   0
savedEsp:       .long   0
result:         .word   0
moveBlock:
                .long   swapBytes
moveSourceHandle:       .word   0
moveSourceOffset:       .long   0
moveDestinationHandle:  .word   0
moveDestinationOffset:  .long   0
parameterBlock:
parameterEnvironment:   .word   0
parameterTail:          .word   residentTail, 0
parameterFcb1:          .word   blankFcb, 0
parameterFcb2:          .word   blankFcb, 0
blankFcb:       .byte   0
                .ascii  "           "
                .byte   0, 0, 0, 0
residentPath:   .skip   80
residentTail:   .skip   128
swapPath:       .skip   82              # the directory, at most 68, and the name DOS adds
swapMark:       .skip   markBytes
readMark:       .skip   markBytes
foreignFile:    .byte   0
        .p2align 1
nameAt:         .word   0
nameTriesLeft:  .word   0
nameNumber:     .long   0
                .p2align 1
                .skip   384
residentStackTop:
