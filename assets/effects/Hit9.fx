# An enemy falls: "doh".
length 0.32
level -12 at 0.2
punch 5

voice  0  0.27   0  say=doo pitch=150,195,120 size=1.08 env=1,1,0.9,0
wood   0  0.09  -6  pitch=210
