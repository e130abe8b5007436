CQelTSTrigger
{
    tid = "75";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckTolvarState
            {
                md = "2";
                st = "0";
            }
        }
    }
}
