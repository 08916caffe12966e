# An enemy falls: "ai-ai".
length 0.48
level -12 at 0.2
punch 4

voice  0.01  0.2    0  say=ai pitch=290,320,250 env=arch times=2 every=0.21 step=-3 fade=2
wood   0     0.06  -6  pitch=350
