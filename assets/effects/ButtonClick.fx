# A wooden button pressed and let go.
length 0.14
level -16 at 0.14
punch 8

wood   0     0.07   0  pitch=820
noise  0     0.02  -6  band=3000
wood   0.05  0.07  -5  pitch=1230
