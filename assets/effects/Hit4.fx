# An enemy falls: "ow".
length 0.42
level -12 at 0.2
punch 4

voice  0.01  0.38   0  say=aou pitch=230,300,220,150 size=0.95 env=arch
wood   0     0.07  -6  pitch=280
