CQelTSTrigger
{
    tid = "66";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckOutRGN
            {
                fr = "0.000000";
                fx = "0.000000";
                fz = "0.000000";
                widx = "-1";
            }
        }
    }
}
