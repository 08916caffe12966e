# The hero springs off: "hup".
length 0.22
level -15.5 at 0.12
punch 9

voice  0  0.14   0  say=hob pitch=240,290,340 size=0.9
noise  0  0.2   -7  band=600,2400 q=2 env=puff
skin   0  0.06  -7  pitch=150,210
