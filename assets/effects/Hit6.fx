# An enemy falls: "waah", wobbling away.
length 0.6
level -12 at 0.2
punch 4

voice  0  0.56   0  say=waaa pitch=220,330,280,210,160 vibrato=11,0.9 env=0.5,1,0.9,0.6,0.3,0
skin   0  0.1   -6  pitch=200,100
