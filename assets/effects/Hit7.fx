# An enemy falls: "eek".
length 0.3
level -12 at 0.2
punch 4

voice  0.01  0.25   0  say=iik pitch=330,470,420 size=0.92 env=arch
noise  0     0.05  -6  band=1900
