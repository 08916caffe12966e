# A great weight lands. Footfalls start at 70 ms, where the second thud is.
length 0.9
level -8 at 0.6
punch 10
room 35

skin     0      0.3   -1  pitch=135,70,58
noise    0      0.1   -4  band=1100,400
skin     0.072  0.7    0  pitch=98,56,48,45
noise    0.072  0.7   -3  low=1300,300,120
crackle  0.1    0.6  -17  band=1400 density=90
