# Hooks that the test helpers put in front of an interrupt while the program
# they start runs: the timer tick (INT 08h) and the mouse driver's button
# and position query (INT 33h function 3). Each hook first lets the vector it
# replaced answer, then calls a C++ function of the helper with DS = ES = SS
# = the helper's data segment and a stack of its own. A helper that uses one
# hook leaves the other's function undefined.
        .code16
        .text

        .weak   onTimerTick
        .weak   onMouseQuery
        .globl  mouseAnswer             # BX, CX, DX of function 3, in and out

# Switches to the helper's segment and stack, calls the C++ function and
# comes back; every register is kept.
        .macro  callOnOwnStack function
        pushw   %ds
        pushw   %es
        pushal
        movw    %ss, %cs:savedSs
        movl    %esp, %cs:savedEsp
        movw    %cs, %ax
        addw    $textParagraphs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %ss
        movl    $hookStackTop, %esp
        cld
        calll   \function
        movw    %cs:savedSs, %ss
        movl    %cs:savedEsp, %esp
        popal
        popw    %es
        popw    %ds
        .endm

timerHook:
        pushfw
        lcallw  *%cs:previousTimer
        callOnOwnStack onTimerTick
        iret

mouseHook:
        cmpw    $3, %ax
        je      1f
        ljmpw   *%cs:previousMouse
1:      pushfw
        lcallw  *%cs:previousMouse
        # The driver's answer goes to mouseAnswer and the helper's back.
        pushw   %ds
        pushw   %ax
        movw    %cs, %ax
        addw    $textParagraphs, %ax
        movw    %ax, %ds
        movw    %bx, mouseAnswer
        movw    %cx, mouseAnswer+2
        movw    %dx, mouseAnswer+4
        popw    %ax
        popw    %ds
        callOnOwnStack onMouseQuery
        pushw   %ds
        pushw   %ax
        movw    %cs, %ax
        addw    $textParagraphs, %ax
        movw    %ax, %ds
        movw    mouseAnswer, %bx
        movw    mouseAnswer+2, %cx
        movw    mouseAnswer+4, %dx
        popw    %ax
        popw    %ds
        iret

# setHook(vector, handler, saved): the vector's old value goes to the far
# pointer `saved` in the code segment, the handler takes its place.
setHook:
        pushw   %es
        xorw    %ax, %ax
        movw    %ax, %es
        cli
        movw    %es:(%bx), %ax
        movw    %ax, %cs:(%si)
        movw    %es:2(%bx), %ax
        movw    %ax, %cs:2(%si)
        movw    %di, %es:(%bx)
        movw    %cs, %es:2(%bx)
        sti
        popw    %es
        ret

# The vector gets back what setHook saved.
restoreHook:
        pushw   %es
        xorw    %ax, %ax
        movw    %ax, %es
        cli
        movw    %cs:(%si), %ax
        movw    %ax, %es:(%bx)
        movw    %cs:2(%si), %ax
        movw    %ax, %es:2(%bx)
        sti
        popw    %es
        ret

        .globl  hookTimer, unhookTimer, hookMouse, unhookMouse
hookTimer:
        pushl   %esi
        pushl   %edi
        pushl   %ebx
        movw    $0x08*4, %bx
        movw    $previousTimer, %si
        movw    $timerHook, %di
        call    setHook
        jmp     1f
unhookTimer:
        pushl   %esi
        pushl   %edi
        pushl   %ebx
        movw    $0x08*4, %bx
        movw    $previousTimer, %si
        call    restoreHook
        jmp     1f
hookMouse:
        pushl   %esi
        pushl   %edi
        pushl   %ebx
        movw    $0x33*4, %bx
        movw    $previousMouse, %si
        movw    $mouseHook, %di
        call    setHook
        jmp     1f
unhookMouse:
        pushl   %esi
        pushl   %edi
        pushl   %ebx
        movw    $0x33*4, %bx
        movw    $previousMouse, %si
        call    restoreHook
1:      popl    %ebx
        popl    %edi
        popl    %esi
        retl

        .p2align 1
previousTimer:  .word 0, 0
previousMouse:  .word 0, 0
savedSs:        .word 0
savedEsp:       .long 0

        .data
        .p2align 1
mouseAnswer:    .word 0, 0, 0

        .bss
        .p2align 2
hookStack:      .space 1024
hookStackTop:
