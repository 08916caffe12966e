# A larger glimon: two drops of light.
length 0.34
level -11.2 at 0.2
punch 8

bell   0     0.16   -2  pitch=Fs6
bell   0.05  0.28    0  pitch=D7
glass  0.05  0.2   -10  pitch=D6
