# The entry point of ZOLT.EXE. DOS enters with DS = ES = the PSP and SS:SP
# from the header; the data segment lies right after the code segment.
        .code16

# The FLAGS register into AX. A test build assembled with
# --defsym=pretend8086=1 or --defsym=pretend286=1 reads what that processor
# would give.
        .macro  readFlags
        pushfw
        popw    %ax
        .ifdef  pretend8086
        orw     $0xF000, %ax
        .endif
        .ifdef  pretend286
        andw    $0x0FFF, %ax
        .endif
        .endm

        # The processor check stays out of the part of the code that is
        # kept in memory while a started program runs.
        .section .text.processorcheck, "ax"
        .globl _start
_start:
        # Everything up to the message runs on an 8086 (no 32-bit register,
        # no long conditional jump); start386 and all that follows need a
        # 386. FLAGS bits 12-15 cannot be cleared on an 8086 or 186 and
        # cannot be set in real mode on a 286.
        readFlags
        movw    %ax, %cx
        andw    $0x0FFF, %ax
        pushw   %ax
        popfw
        readFlags
        andw    $0xF000, %ax
        cmpw    $0xF000, %ax
        je      notA386
        movw    %cx, %ax
        orw     $0x7000, %ax
        pushw   %ax
        popfw
        readFlags
        pushw   %cx
        popfw
        testw   $0x7000, %ax
        jz      notA386
        jmp     start386
notA386:
        pushw   %cs
        popw    %ds
        movw    $needs386, %dx
        movb    $0x09, %ah
        int     $0x21
        movw    $0x4C01, %ax
        int     $0x21
needs386:
        .ascii  "ZOLT needs a 386 or better.\r\n$"

        .section .text.start, "ax"
start386:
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
