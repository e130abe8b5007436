CQelTSTrigger
{
    tid = "502";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActDirIndicator
            {
                dtype = "2";
                x = "1.5";
            }
        }
    }
}
