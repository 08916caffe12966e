# A challenge coin flicked into the air.
length 0.38
level -15.5 at 0.12
punch 13

coin  0      0.1   -2  pitch=A6
coin  0.055  0.32   0  pitch=E7 flutter=26,0.35
sine  0.055  0.25  -8  pitch=E6
