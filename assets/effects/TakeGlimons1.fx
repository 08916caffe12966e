# A small glimon: one drop of light.
length 0.3
level -17 at 0.1
punch 14

bell   0  0.29     0  pitch=A6
sine   0  0.05    -6  pitch=D6,A6,A6
noise  0  0.012  -14  high=5000
