# The four memory functions gcc may call even in freestanding code. DS = ES
# always, so the string instructions work on near pointers; the counts are
# below 64 KB, so the 16-bit forms do.
        .code16
        .text

        # memcpy is memmove: it copies right whether or not the two overlap.
        .globl  memcpy
        .globl  memmove
memcpy:
memmove:                                # (destination, source, count)
        pushl   %esi
        pushl   %edi
        movl    12(%esp), %edi
        movl    16(%esp), %esi
        movl    20(%esp), %ecx
        movl    %edi, %eax
        cmpl    %esi, %edi
        jbe     1f
        # Destination above the source: copy from the end down.
        leal    -1(%esi,%ecx), %esi
        leal    -1(%edi,%ecx), %edi
        std
        rep movsb
        cld
        jmp     2f
1:      rep movsb
2:      popl    %edi
        popl    %esi
        retl

        .globl  memset
memset:                                 # (destination, byte, count)
        pushl   %edi
        movl    8(%esp), %edi
        movl    12(%esp), %eax
        movl    16(%esp), %ecx
        rep stosb
        movl    8(%esp), %eax
        popl    %edi
        retl

        .globl  memcmp
memcmp:                                 # (first, second, count)
        pushl   %esi
        pushl   %edi
        movl    12(%esp), %esi
        movl    16(%esp), %edi
        movl    20(%esp), %ecx
        xorl    %eax, %eax
        jcxz    1f
        repe cmpsb
        je      1f
        movzbl  -1(%esi), %eax
        movzbl  -1(%edi), %edx
        subl    %edx, %eax
1:      popl    %edi
        popl    %esi
        retl
