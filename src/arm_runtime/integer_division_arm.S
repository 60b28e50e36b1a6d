/* __rt_udiv64 and __rt_sdiv64, in the registers compiled code for ARM Windows
 * uses for them: divisor in r0:r1, dividend in r2:r3; the quotient comes back
 * in r0:r1 and the remainder in r2:r3. Each swaps the pairs, passes a place
 * for the remainder, calls the C division and loads the remainder. Thumb-2,
 * assembled for ARM Windows (COFF) and, for its test, ARM Linux (ELF). */
    .syntax unified
    .thumb
    .text

#ifdef __ELF__
#define FUNCTION(name) .type name, %function
#else
#define FUNCTION(name) .def name; .scl 2; .type 32; .endef
#endif

.macro DIVISION_HELPER name, division
    .globl \name
    FUNCTION(\name)
    .p2align 2
    .thumb_func
\name:
    push    {r4, lr}
    sub     sp, sp, #16         @ [sp]: the fifth argument; [sp, #8]: the remainder
    add     r4, sp, #8
    str     r4, [sp]
    mov     r12, r0             @ dividend first, then divisor
    mov     r0, r2
    mov     r2, r12
    mov     r12, r1
    mov     r1, r3
    mov     r3, r12
    bl      \division
    ldrd    r2, r3, [sp, #8]
    add     sp, sp, #16
    pop     {r4, pc}
.endm

    DIVISION_HELPER __rt_udiv64, DunmoralUnsignedDivide64
    DIVISION_HELPER __rt_sdiv64, DunmoralSignedDivide64

#ifdef __ELF__
    .section .note.GNU-stack,"",%progbits
#endif
