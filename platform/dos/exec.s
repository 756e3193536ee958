# DOS function 4B00h, load and execute. DOS returns from it with only CS:IP
# certain, so SS:ESP are kept in the code segment and every register, the
# 32-bit halves and the segment registers included, on the stack.
        .code16
        .text
        .globl  dosExecute
dosExecute:                             # (path, parameter block): 0 or error
        pushal
        pushw   %ds
        pushw   %es
        pushw   %fs
        pushw   %gs
        movl    44(%esp), %edx          # 4 return, 32 pushal, 8 segments
        movl    48(%esp), %ebx
        movw    %ss, %cs:savedSs
        movl    %esp, %cs:savedEsp
        movw    $0x4B00, %ax
        int     $0x21
        cli
        movw    %cs:savedSs, %ss
        movl    %cs:savedEsp, %esp
        sti
        jc      1f
        xorw    %ax, %ax
1:      movw    %ax, %cs:result
        popw    %gs
        popw    %fs
        popw    %es
        popw    %ds
        popal
        movzwl  %cs:result, %eax
        cld
        retl

savedSs:
        .word   0
savedEsp:
        .long   0
result:
        .word   0
