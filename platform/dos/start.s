# The entry point of ZOLT.EXE. DOS enters with DS = ES = the PSP and SS:SP
# from the header; the data segment lies right after the code segment.
        .code16
        .section .text.start, "ax"
        .globl _start
_start:
        cli
        movw    %es, %dx                # the PSP
        movw    %cs, %ax
        addw    $textParagraphs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %ss
        movl    $stackTop, %esp         # high half zero, as 32-bit addressing needs
        sti
        cld
        movw    %dx, pspSegment
        # The .bss is not in the file.
        movw    $bssStart, %di
        movw    $bssEnd, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        # The constructors of static objects.
        movl    $initArrayStart, %esi
1:      cmpl    $initArrayEnd, %esi
        jae     2f
        calll   *(%esi)
        addl    $4, %esi
        jmp     1b
2:      calll   dosMain
        movw    $0x4CFF, %ax            # dosMain does not return
        int     $0x21

        .data
        .globl  pspSegment
        .p2align 1
pspSegment:
        .word   0
