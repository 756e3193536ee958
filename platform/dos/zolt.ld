/* ZOLT.EXE: a small-model MZ executable. The code is one segment; data,
   bss and the stack share the other, with DS = SS = ES. The start-up code
   finds the data segment from CS, so the header carries no relocations.
   Both segments keep their offsets from 0 and must stay within 64 KB: gcc's
   16-bit code uses 32-bit relocations, so ld itself would not notice. */
OUTPUT_FORMAT(elf32-i386)
OUTPUT_ARCH(i386)
ENTRY(_start)

/* The main stack: its deepest use in DOSBox is under 2 KB (the peak that
   tools/dos-footprint prints). Real DOS runs BIOS, mouse driver and
   resident programs' interrupt code on it too, which DOSBox does natively:
   the other 2 KB are for them. */
stackSize = 4096;
headerSize = 32;

SECTIONS
{
  .header 0 : AT(0)
  {
    SHORT(0x5A4D)                          /* "MZ" */
    SHORT(fileSize % 512)                  /* bytes in the last page */
    SHORT((fileSize + 511) / 512)          /* pages */
    SHORT(0)                               /* relocations */
    SHORT(headerSize / 16)                 /* header paragraphs */
    SHORT(extraParagraphs)                 /* least memory beyond the image */
    /* A program linked with --defsym=allMemory=1 asks for all there is. */
    SHORT(DEFINED(allMemory) ? 0xFFFF : extraParagraphs) /* most memory beyond the image */
    SHORT(textParagraphs)                  /* SS, relative to the image */
    SHORT(stackTop)                        /* SP */
    SHORT(0)                               /* checksum */
    SHORT(_start)                          /* IP */
    SHORT(0)                               /* CS, relative to the image */
    SHORT(0x1C)                            /* relocation table offset */
    SHORT(0)                               /* overlay */
    . = headerSize;
  }

  .text 0 : AT(headerSize)
  {
    /* What stays in memory while a started program runs with the rest of
       the image swapped out (swap.s): with XMS the first part, with the swap
       file both. */
    KEEP(*(.text.resident))
    . = ALIGN(16);
    xmsResidentEnd = .;
    KEEP(*(.text.residentFile))
    . = ALIGN(16);
    residentEnd = .;
    *(.text.start)
    *(.text .text.*)
  }
  textParagraphs = (SIZEOF(.text) + 15) / 16;

  .data 0 : AT(headerSize + textParagraphs * 16)
  {
    /* No object lies at offset 0, so no address of one is a null pointer. */
    LONG(0) LONG(0) LONG(0) LONG(0)
    *(.rodata .rodata.*)
    . = ALIGN(4);
    initArrayStart = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    initArrayEnd = .;
    *(.data .data.*)
    . = ALIGN(2);
  }
  fileSize = headerSize + textParagraphs * 16 + SIZEOF(.data);

  .bss (NOLOAD) : ALIGN(2)
  {
    bssStart = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(2);
    bssEnd = .;
  }

  .stack (NOLOAD) : ALIGN(16)
  {
    stackBottom = .;
    . += stackSize;
    stackTop = .;
  }

  dataParagraphs = (stackTop + 15) / 16;
  extraParagraphs = dataParagraphs - (SIZEOF(.data) + 15) / 16;
  /* The PSP, then the resident code; the swapped image is all after it. */
  residentParagraphs = 16 + residentEnd / 16;
  xmsResidentParagraphs = 16 + xmsResidentEnd / 16;
  /* The image that goes to XMS; the swap file's is residentEnd shorter. */
  swapBytes = (textParagraphs + dataParagraphs) * 16 - xmsResidentEnd;

  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.gnu*) }
}

ASSERT(SIZEOF(.text) <= 0x10000, "the code segment is larger than 64 KB")
/* The stack top must be below 64 KB, so that ESP has its high half zero. */
ASSERT(stackTop <= 0xFFF0, "data, bss and the stack are larger than 64 KB")
