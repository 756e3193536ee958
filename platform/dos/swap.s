# Running a program with ZOLT's image swapped out to XMS. Only this code, the
# start-up code and the PSP stay in memory while the program runs: the image
# from residentEnd to the end of the stack goes to the XMS block, the memory
# block shrinks to the resident part, and afterwards it grows back and the
# image returns. Everything here lives in the code segment, as DS and the
# stack are part of the image.
        .code16
        .section .text.resident, "ax"

        .globl  swapSetUp
swapSetUp:                      # (XMS entry seg:off, handle, paragraphs, PSP)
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
swapExecute:                    # (path, parameter block): 0, DOS error, or -1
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
        movw    %cs, %ax
        movw    %ax, %cs:parameterTail + 2
        movw    %ax, %cs:parameterFcb1 + 2
        movw    %ax, %cs:parameterFcb2 + 2
        # The image out.
        movw    $0, %cs:moveSourceHandle
        movw    $residentEnd, %cs:moveSourceOffset
        movw    %ax, %cs:moveSourceOffset + 2
        movw    %cs:xmsHandle, %ax
        movw    %ax, %cs:moveDestinationHandle
        movl    $0, %cs:moveDestinationOffset
        callw   xmsMove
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
        movw    %cs:xmsHandle, %ax
        movw    %ax, %cs:moveSourceHandle
        movl    $0, %cs:moveSourceOffset
        movw    $0, %cs:moveDestinationHandle
        movw    $residentEnd, %cs:moveDestinationOffset
        movw    %cs, %ax
        movw    %ax, %cs:moveDestinationOffset + 2
        callw   xmsMove
        testw   %ax, %ax
        jz      lost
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

# The memory after the resident part was kept by the program that ran: the
# image cannot come back, so ZOLT ends here.
lost:   pushw   %cs
        popw    %ds
        movw    $lostMessage, %dx
        movb    $0x09, %ah
        int     $0x21
        movb    $0x0A, %ah
        movw    %cs:xmsHandle, %dx
        lcallw  *%cs:xmsEntry
        movw    $0x4CFF, %ax
        int     $0x21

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
                .p2align 1
                .skip   384
residentStackTop:
