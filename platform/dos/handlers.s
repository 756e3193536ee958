# The interrupt handlers ZOLT installs. They run with any DS, so what they
# keep lies in the code segment.
        .code16
        .text

        .globl  breakHandler
breakHandler:                           # INT 1Bh: the BIOS saw Ctrl-Break
        movb    $1, %cs:breakSeen
        iret

        .globl  ctrlCHandler
ctrlCHandler:                           # INT 23h: DOS saw Ctrl-C; carry on
        iret

        .globl  criticalErrorHandler
criticalErrorHandler:                   # INT 24h: fail the call, ask nobody
        movb    $3, %al
        iret

        .globl  takeBreakSeen
takeBreakSeen:                          # answers and clears the flag
        xorl    %eax, %eax
        xchgb   %al, %cs:breakSeen
        retl

breakSeen:
        .byte   0
