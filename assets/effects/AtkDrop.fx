# The whole body as a weapon: a drop kick or a headbutt.
length 0.4
level -9 at 0.28
punch 11

skin   0      0.33   0  pitch=150,72,55,50
noise  0      0.14  -1  low=3200,500
wood   0.008  0.08  -5  pitch=310
