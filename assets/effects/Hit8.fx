# An enemy falls: "bleh".
length 0.42
level -12 at 0.2
punch 5

voice  0  0.38   0  say=blee pitch=170,185,140,95 flutter=27,0.55 env=1,1,1,0.6,0
skin   0  0.09  -5  pitch=155,90
